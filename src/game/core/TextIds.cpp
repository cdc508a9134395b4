/*
 * Provides two lists of text ids, each built on its first request and shared by reference
 * afterwards. The full list begins with ids written out by screen, then adds ids composed from the
 * achievement names and from the trophy kinds. Since it takes the names from the other list, a
 * name added there brings its ids along. The lists hold ids alone, and nothing here checks that a
 * language document has a text for them.
 */
#include "game/core/TextIds.h"

const std::vector<std::string>& TextIds::achievementNames() {
    // Bare names without a prefix; all() puts the prefixes on. Text::get compares ids exactly, so
    // the capital letter in "demented_Killer" has to appear in the documents' ids too.
    static const std::vector<std::string> names = {
        "head_hunter", "silent_storm", "medic",         "cold_steel",      "arms_geek",
        "crusher",     "meanie",       "trophy_hunter", "demented_Killer", "defeat_boss",
    };
    return names;
}

const std::vector<std::string>& TextIds::all() {
    // The function is called on the spot and only once: it builds a list that can still grow, and
    // the finished result is then held as a constant.
    static const std::vector<std::string> ids = [] {
        // Ids are literal keys, so a spelling such as "txt_mum_of_shots" or "txt_weapon_wench"
        // must be the same in the documents and in the code asking for it. Changed in one place
        // alone, the lookup would miss and the id itself would be shown. Each id stands here once;
        // duplicates are not filtered, so one entered twice would be in the list twice.
        std::vector<std::string> list = {
            // Main menu.
            "hint_lang",
            // Stage map.
            "txt_select_stage",
            "txt_haldrun_map",
            "btn_stage",
            "hint_clear_save_data",
            "hint_configure_controls",
            "hint_main_menu",
            "txt_confirm_remove_saves1",
            "txt_confirm_remove_saves2",
            // Controls screen and its key popup.
            "txt_configure",
            "txt_controls",
            "txt_next",
            "txt_weapon",
            "txt_action",
            "txt_key",
            "txt_move_to",
            "txt_left",
            "txt_right",
            "txt_brake",
            "txt_jump",
            "txt_reload",
            "txt_use",
            "txt_first_aidkit",
            "txt_pause",
            "txt_pause_key",
            "txt_turn_off",
            "txt_turn_off_key",
            "txt_switch_weapons",
            "txt_switch_weapons_key",
            "txt_blood_mode",
            "txt_blood_mode_key",
            "hint_accept_changes",
            "hint_reset_by_defaults",
            "txt_confirm_reset_controls1",
            "txt_confirm_reset_controls2",
            "txt_select_a_key",
            // Loading screen.
            "txt_please_wait",
            "txt_loading_stage",
            "txt_progress",
            "txt_progress_is_saved",
            // Pause screen.
            "txt_game_is_paused",
            "txt_statistics",
            "txt_deaths",
            "txt_play_time",
            "txt_accuracy",
            "txt_trophies",
            "txt_of",
            "txt_headshots",
            "txt_coins",
            "txt_kills",
            "txt_favourite_gun",
            "txt_objects",
            "hint_restart",
            "hint_resume",
            "txt_confirm_quit1",
            "txt_confirm_quit2",
            // Game-over screen.
            "txt_friend_is_died",
            "txt_capsule_is_destroyed",
            "txt_game_over",
            "txt_rip_friend1",
            "txt_rip_friend2",
            "txt_rip_capsule1",
            "txt_rip_capsule2",
            "txt_you_need_capsule",
            // Congratulations screen.
            "txt_game_is_completed",
            "txt_congrats",
            "txt_epilogue_1",
            "txt_epilogue_2",
            "txt_epilogue_3",
            "txt_epilogue_4",
            "txt_epilogue_5",
            "txt_results",
            "txt_your_score",
            "txt_enemies_killed",
            "txt_money_collected",
            "txt_mum_of_shots",
            "txt_objects_destroyed",
            "txt_founded_trophies",
            // Achievements screen (the achievements themselves follow below).
            "txt_haldrun",
            "txt_achievements",
            // Credits screen.
            "txt_game",
            "txt_game_author",
            "txt_sound",
            "txt_sound_author",
            // Shop and the names of the goods.
            "txt_shop_terminal",
            "txt_cash",
            "txt_goods_for_pay",
            "txt_weapon_sword",
            "txt_weapon_walther_p99",
            "txt_weapon_mossberg_590",
            "txt_weapon_ak47",
            "txt_weapon_mp5",
            "txt_weapon_magnum_357",
            "txt_weapon_desert_eagle",
            "txt_weapon_flare_gun",
            "txt_weapon_mac11",
            "txt_weapon_mgl",
            "txt_weapon_rpg7",
            "txt_weapon_wench",
            "txt_weapon_shotgun",
            "txt_weapon_machine_gun",
            "txt_weapon_spade",
            "txt_weapon_pick",
            "txt_ammo_walther_p99",
            "txt_ammo_mossberg_590",
            "txt_ammo_ak47",
            "txt_ammo_mp5",
            "txt_ammo_magnum_357",
            "txt_ammo_desert_eagle",
            "txt_ammo_flare_gun",
            "txt_ammo_mac11",
            "txt_ammo_mgl",
            "txt_ammo_rpg7",
            "txt_ammo_shotgun",
            "txt_ammo_machine_gun",
            "txt_aidkit",
            "txt_armor",
            "txt_coin",
            // Heads-up display: big-bar captions, the respawn popup, combo texts.
            "txt_car",
            "title_friend",
            "title_cargo",
            "txt_respawn1",
            "txt_respawn2",
            "moti_auto_pause_on",
            "moti_auto_pause_off",
            "moti_headshot",
            "moti_double_headshot",
            "moti_triple_headshot",
            "moti_multi_headshot",
            "moti_double_kill",
            "moti_triple_kill",
            "moti_multi_kill",
            "moti_mega_kill",
            "moti_awesome_action",
            "moti_crazy_self_kill",
            "moti_green_blood_mode",
            "moti_red_blood_mode",
            "moti_friend_needs_help",
            "moti_friend_is_died",
            "moti_capsule_is_destroyed",
        };
        // Each name yields two ids, one for the title and one for the description: "medic" gives
        // "achi_medic" and "achi_desc_medic". The ten names add twenty entries, in the order of
        // achievementNames().
        for (const std::string& name : achievementNames()) {
            list.push_back("achi_" + name);
            list.push_back("achi_desc_" + name);
        }
        // The trophy overlay: title and description by the trophy's item kind.
        for (int kind = 401; kind <= 410; ++kind) {
            // The kind's number is part of the id: 401 gives "txt_trophy_title_401" and
            // "txt_trophy_desc_401". Both ends of the range are included, so ten kinds add twenty
            // ids; a trophy kind outside 401 to 410 would need the bounds of the loop changed to
            // be listed.
            list.push_back("txt_trophy_title_" + std::to_string(kind));
            list.push_back("txt_trophy_desc_" + std::to_string(kind));
        }
        return list;
    }();
    // The reference stays valid for the rest of the run, and repeated calls return the same list
    // without building it again.
    return ids;
}
